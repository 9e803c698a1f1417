#pragma once

#include <QString>

namespace heapdemo {

// The help engine writes: it brings its record of the documentation up to date inside the
// collection file and keeps its full-text index in a folder beside it. It therefore never
// gets the collection it is given, which may be the installed one of the package (writable by
// root, and owned by the package all the same), but a copy of it in the user's cache folder.
class HelpCollectionCache {
 public:
  // The copy of collection (a .qhc file) that the help engine may use and write to, with its
  // search index beside it: <cache folder>/<one folder per collection>/<its file name>. The
  // copy is made on first use and made again when collection's size or time differs from
  // when it was copied (a new version, a downgrade); its documentation files are referred to
  // where they lie, not copied. Copies of collections that no longer exist are removed.
  // Without a usable cache folder a temporary folder of this process holds the copy. Empty
  // when no copy can be made. Cost: one copy of the collection when it changed, else a few
  // file look-ups per cached collection.
  static QString copyFor(const QString& collection);

  // The folder holding the copies: "help" in the user's cache folder
  // (QStandardPaths::CacheLocation, which follows XDG_CACHE_HOME); empty when there is none.
  static QString folder();
};

}  // namespace heapdemo
