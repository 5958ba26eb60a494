#pragma once
// Colours the text between bracket pairs of the editor appearance (by
// default "(" and ")" in teal, so that NC comments stand out). A pair runs
// from its left bracket to the next right bracket or the end of the line.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

#include "options/editor_appearance.h"

namespace osmet {

class BracketHighlighter : public QSyntaxHighlighter {
 public:
  explicit BracketHighlighter(QTextDocument* document);

  void SetBrackets(const std::vector<BracketItem>& brackets);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Pair {
    QString left;
    QString right;
    QTextCharFormat format;
  };
  std::vector<Pair> pairs_;
};

}  // namespace osmet
