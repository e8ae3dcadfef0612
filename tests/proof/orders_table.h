#pragma once
// The table of proof orders, tests/proof/proof_orders.txt (its head says the
// format): one row per order with what it must earn.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace prooftest {

struct OrderRow {
  std::string kind;  // "valid", "invalid" or "before" (an order that stays valid)
  std::string window;
  int statement = 0;
  std::vector<int> steps;
  bool valid() const { return kind != "invalid"; }
};

inline std::vector<OrderRow> orderTable() {
  std::vector<OrderRow> out;
  std::ifstream in(PROOF_ORDERS_TABLE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    OrderRow r;
    std::string steps;
    if (!(words >> r.kind >> r.window >> r.statement >> steps)) continue;
    std::istringstream items(steps);
    for (std::string item; std::getline(items, item, ',');) r.steps.push_back(std::stoi(item));
    out.push_back(r);
  }
  return out;
}

}  // namespace prooftest
