// The program's entry point: until the application shell is built it starts
// an empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("VarnelDesk");
  QMainWindow window;
  window.setWindowTitle("VarnelDesk - [untitled.mvvl]");
  window.resize(1024, 684);
  window.show();
  return QApplication::exec();
}
