// The page picture of the preview: shows the rendered page at its size.
#pragma once

#include <QImage>
#include <QWidget>

namespace varnel {

class PreviewPage final : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent);
  // The picture drawn at the page's top-left corner; the page keeps the
  // size the zoom gave it, white where there is no picture.
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace varnel
