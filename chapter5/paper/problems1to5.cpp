// Problems 1 to 5 of the chapter-5 paper: one statement of a fixed bank per
// problem, shown as written and keyed by the mathematics.
#include <algorithm>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"

namespace ch5 {
namespace {

struct Bank {
    std::vector<std::string> texts;
    std::vector<int> trueOnes;
};

const Bank& bank(int problem) {
    static const std::array<Bank, 5> banks = {{
        // Orthogonal vectors. An orthogonal set holds no zero vector, so it is
        // independent and has at most n members in n-space.
        {{
            "若 a 与 b 的内积等于零，则 a 与 b 正交",
            "若 a 与 b 正交，则 a 与 b 中至少有一个为零向量",
            "若 a 与 b 正交，则对任意实数 k , m , ka 与 mb 也正交",
            "若 c 与 a，b 都正交，则 c 与 a , b 的任一线性组合也正交",
            "若 a 与任意同维向量正交，则 a 是零向量",
            "正交向量组一定是线性无关的",
            "正交向量组一定是线性相关的",
            "n 维向量空间中，正交向量组最多只能有 n 个向量",
            "n 维向量空间中，正交向量组中向量的个数可以是任意个",
         },
         {1, 3, 4, 5, 6, 8}},
        // Orthogonal matrices are square with A^T A = E: a 1 x 2 row with
        // A A^T = E is none, and a determinant of 1 or -1 is not enough.
        {{
            "若 n 阶矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 是正交矩阵",
            "若矩阵 A 与其转置矩阵的乘积等于单位矩阵，则 A 一定是正交矩阵",
            "若 n 阶矩阵A的行向量组是两两正交的单位向量组，则A的列向量组也是两两正交的单位向量组",
            "若矩阵 A 的行向量组是两两正交的单位向量组，则 A 的列向量组也是两两正交的单位向量组",
            "若矩阵 A 是正交矩阵，则 A 的逆矩阵等于 A 的转置矩阵",
            "若矩阵 A 是正交矩阵，则 |A| 可为任意实数",
            "若矩阵 A 是正交矩阵，则 |A| 为 1 或 -1",
            "若矩阵 A 是正交矩阵，则 A 不一定是可逆矩阵",
            "若矩阵 A 是正交矩阵，则 A 是可逆矩阵",
            "若 |A| 为 1 或 -1，则 A 一定是正交矩阵",
            "若矩阵 A 和 B 都是正交矩阵，则 AB 也是正交矩阵",
            "设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||",
         },
         {1, 3, 5, 7, 9, 11, 12}},
        // Eigenvectors: an eigenvalue may own several independent ones (E),
        // a real rotation has no real eigenvalue, distinct eigenvalues give
        // independent eigenvectors (orthogonal ones only for a symmetric
        // matrix), and a sum of eigenvectors of distinct eigenvalues is none.
        {{
            "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量只有一个",
            "设 u 是 A 的特征值，则 A 的与 u 对应的线性无关的特征向量可以有多个",
            "实矩阵的特征值一定是实数",
            "实对称矩阵的特征值一定是实数",
            "任意矩阵的对应于不同特征值的特征向量线性无关",
            "任意矩阵的对应于不同特征值的特征向量正交",
            "实对称矩阵的对应于不同特征值的特征向量线性无关",
            "实对称矩阵的对应于不同特征值的特征向量正交",
            "设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l=0 时，ka+lb 必是 A 的特征向量",
            "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l≠0 时，ka+lb 必是 A 的特征向量",
            "设a,b是 A 的对应于不同特征值的特征向量，则当 k=0且l≠0 时，ka+lb 必是 A 的特征向量",
            "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l=0 时，ka+lb 必是 A 的特征向量",
         },
         {2, 4, 5, 7, 8, 11, 12}},
        // Similarity keeps the characteristic polynomial, determinant and
        // rank; equivalent matrices need not be similar, and only symmetric
        // ones are diagonalised by an orthogonal matrix.
        {{
            "若 n 阶矩阵有 n 个线性无关的特征向量，则它一定可以对角化",
            "若 n 阶矩阵有 n 个不同的特征值，则它与对角矩阵相似",
            "若 A 与 B 相似，则它们的特征值相同",
            "若 A 与 B 相似，则　|A - rE| = |B - rE|",
            "若 A 与 B 相似，则它们一定等价",
            "若 A 与 B 等价，则它们一定相似",
            "实对称矩阵一定可对角化",
            "任意矩阵一定与一个对角矩阵相似",
            "设 A 为实对称矩阵，则一定存在正交矩阵使之对角化",
            "设 A 为 n 阶矩阵，则一定存在正交矩阵使之对角化",
            "设 A 与 B 相似，则　|A| = |B|",
            "设 A 与 B 相似，则　R(A) = R(B)",
         },
         {1, 2, 3, 4, 5, 7, 9, 11, 12}},
        // Quadratic forms. |A| > 0 holds for -E of order 2, and a negative
        // index of zero only makes a form semi-definite (the zero form): both
        // are necessary, neither is sufficient for positive definiteness.
        {{
            "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数等于 r",
            "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数小于 r",
            "设 A 为实对称矩阵，且 R(A) = r，则 A 所对应的二次型的标准中的项数大于 r",
            "二次型所对应的矩阵是对称矩阵",
            "任意一个二次型可通过正交变换化为标准形",
            "二次型的标准形是惟一的",
            "A 是 n 阶正定矩阵的充分必要条件是 |A| > 0",
            "A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数等于 n",
            "A 是 n 阶正定矩阵的充分必要条件是它的正惯性指数 < n",
            "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零",
            "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数大于零",
            "A 是 n 阶正定矩阵的充分必要条件是它的特征值全为正",
            "A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正",
         },
         {1, 4, 5, 8, 12, 13}},
    }};
    return banks[static_cast<std::size_t>(std::clamp(problem, 1, 5) - 1)];
}


void setTrueFalse(Paper& p, int k) {
    const int n = drawTfStatement(k);
    p.tfStatement[k] = n;
    p.setCaption(tfStatementLabel(k), tfText(k, n));
    p.setCaption(tfKeyLabel(k), tfKey(k, n));
    p.setCaption(tfNumberLabel(k), plain(n));
}

int scoreTrueFalse(const Paper& p, int k, const Answers& a, Score& s) {
    const bool right = tfRight(ans::answer(a, answerBox(k)), tfKey(k, p.tfStatement[k]));
    s.mark(answerBox(k), right);
    return right ? 3 : 0;
}

}  // namespace

int tfBankSize(int problem) { return static_cast<int>(bank(problem).texts.size()); }

const std::string& tfText(int problem, int statement) {
    const auto& t = bank(problem).texts;
    return t[static_cast<std::size_t>(std::clamp(statement, 1, static_cast<int>(t.size())) - 1)];
}

std::string tfKey(int problem, int statement) {
    const auto& yes = bank(problem).trueOnes;
    return std::find(yes.begin(), yes.end(), statement) != yes.end() ? "1" : "0";
}

int drawTfStatement(int problem) { return static_cast<int>(rnd::rndInt(tfBankSize(problem), 1)); }

std::string tfStatementLabel(int problem) { return arrayName("LabT2" + std::to_string(problem) + "01", 1); }
std::string tfKeyLabel(int problem) { return arrayName("LabT" + std::to_string(problem) + "Jd", 0); }
std::string tfNumberLabel(int problem) { return arrayName("LabT" + std::to_string(problem) + "Jd", 1); }

bool tfRight(std::string_view typed, std::string_view key) { return ans::sameText(typed, key); }

void setT1(Paper& p) { setTrueFalse(p, 1); }
void SetT2(Paper& p) { setTrueFalse(p, 2); }
void SetT3(Paper& p) { setTrueFalse(p, 3); }
void SetT4(Paper& p) { setTrueFalse(p, 4); }
void SetT5(Paper& p) { setTrueFalse(p, 5); }

int scoreT1(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(p, 1, a, s); }
int scoreT2(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(p, 2, a, s); }
int scoreT3(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(p, 3, a, s); }
int scoreT4(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(p, 4, a, s); }
int scoreT5(const Paper& p, const Answers& a, Score& s) { return scoreTrueFalse(p, 5, a, s); }

void keyAnswers1to5(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 1; k <= 5; ++k) out[answerBox(k)] = tfKey(k, p.tfStatement[k]);
}

}  // namespace ch5
