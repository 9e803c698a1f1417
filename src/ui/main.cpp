#include <QCoreApplication>

#include "ui/demo_app.h"
#include "ui/demo_options.h"

int main(int argc, char** argv) {
  heapdemo::DemoApp::nameTheProgram();
  heapdemo::DemoOptions options;
  {
    // The options are read before the window's application object, which needs a display,
    // so that --help, --version and wrong options are answered without one.
    const QCoreApplication reader(argc, argv);
    options = heapdemo::DemoOptions::read(QCoreApplication::arguments());
  }
  if (options.exitStatus) return *options.exitStatus;
  heapdemo::DemoApp app(argc, argv, options);
  return app.run();
}
