#include "ui/demo_app.h"

int main(int argc, char** argv) {
  heapdemo::DemoApp app(argc, argv);
  return app.run();
}
