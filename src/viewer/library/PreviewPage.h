// The page picture of the preview: shows the rendered page at its size, or
// has the page drawn straight onto it when the page is too large for one
// picture, and hands the mouse to the control's mouse tools.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace varnel {

class PreviewPage final : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent);
  // The picture drawn at the page's top-left corner; the page keeps the
  // size the zoom gave it, white where there is no picture.
  void SetPicture(const QImage& picture);
  // Without a picture, draws the page onto this widget at every paint.
  void SetDirectDraw(std::function<void()> draw);
  bool DrawsDirectly() const { return picture_.isNull() && static_cast<bool>(direct_); }

  // The mouse tools: button, modifiers and the position in pixels.
  std::function<void(QMouseEvent*)> MousePressed;
  std::function<void(QMouseEvent*)> MouseMoved;
  std::function<void(QMouseEvent*)> MouseReleased;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  std::function<void()> direct_;
};

}  // namespace varnel
