#include "ui/demo_app.h"

#include "ui/main_dialog.h"

namespace heapdemo {

DemoApp::DemoApp(int& argc, char** argv) : QApplication(argc, argv) {}

int DemoApp::run() {
  MainDialog dialog;
  dialog.exec();
  return 0;
}

}  // namespace heapdemo
