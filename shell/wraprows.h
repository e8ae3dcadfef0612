#pragma once
// Rows of text labels that must not run past the right edge of their page (a
// report on a small screen): a row is the labels of a container that share a
// top, read left to right.
class QWidget;

namespace shell {

// Wraps every row of `page`'s labels that runs past `right` (pixels of
// `page`) at word or ideograph boundaries. Continuation lines start under the
// row's second label (after a lead word such as "对"), or under its first
// when the second starts past the middle. From the first label that runs
// past, the labels flow: one that starts at that indent (or left of it)
// wraps there; one that starts further right and does not fit goes to a new
// line there; each following label goes on after the last line of the one
// before, or on a new line when it does not fit. Whatever stands below a row
// that grew moves down by as much. Returns how far the page's content grew.
int wrapRows(QWidget* page, int right);

}  // namespace shell
