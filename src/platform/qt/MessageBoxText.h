// A message box's text as the box shows it: wrapped at spaces as the box's
// own label wraps it, and where one word is wider than the line (a path, a
// value quoted whole) that word wrapped too, at the line's end, where the
// label would cut it off at the box's edge.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace varnel {

// Plain text, as wide as its minimum width (the width the box gave its
// label) and as high as its lines at the width it is given.
class MessageBoxText final : public QWidget {
  Q_OBJECT

 public:
  MessageBoxText(const QString& text, QWidget* parent);

  const QString& text() const { return text_; }
  // The widest line of the text as it is wrapped at the present width.
  int WidestLine() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The text laid out at `width`; laid out again only when the width or the
  // font changed.
  const QTextDocument& LaidOut(int width) const;

  const QString text_;
  mutable QTextDocument document_;
};

}  // namespace varnel
