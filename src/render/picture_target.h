#pragma once

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <string>

namespace heapdemo {

// Where a picture file goes, as shell redirection would put it: a device or a FIFO is
// written straight through; a symbolic link's target is written and the link stays; a
// regular file (or a new one) is written beside itself and renamed into place, or written in
// place where only the file, not its folder, may be written. A folder, a missing folder or
// a file that neither way can write is refused with the real cause.
class PictureTarget {
 public:
  // Opens path for writing; "" or what stands in the way.
  std::string open(const std::filesystem::path& path);
  QIODevice& device();
  // Makes the written bytes the file (or sends the last of them through); "" or what went
  // wrong. A failed picture leaves a replaced file as it was.
  std::string finish();

 private:
  std::unique_ptr<QSaveFile> replaced;
  std::unique_ptr<QFile> direct;
};

}  // namespace heapdemo
