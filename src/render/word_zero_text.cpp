#include "render/word_zero_text.h"

#include "render/frame_picture.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// The steps window's words, so that the window and the handout read alike.
QString words(const char* source) {
  return Translations::text("heapdemo::StepsWindow", source);
}

}  // namespace

QString wordZeroText(const WordZeroNote& note) {
  const QString key = QString::number(note.key);
  switch (note.why) {
    case WordZeroNote::Why::Written:
      return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                     "a[0] holds %1, the sentinel this insertion wrote there: the "
                                     "climb cannot pass the root."))
          .arg(key);
    case WordZeroNote::Why::NotYet:
      return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                     "a[0] still holds %1 from before: this insertion writes its "
                                     "key there as a sentinel before it climbs."))
          .arg(key);
    case WordZeroNote::Why::Unused:
      break;
  }
  return words(QT_TRANSLATE_NOOP("heapdemo::StepsWindow",
                                 "a[0] holds %1 from before this operation: only an insertion "
                                 "writes a[0], as its sentinel, and this operation neither reads "
                                 "nor writes it."))
      .arg(key);
}

std::optional<Colour> wordZeroColour(const TraceFrame& f) {
  if (f.moment != TraceFrame::Moment::Step) return std::nullopt;
  if (f.step.kind == StepKind::Sentinel) return markColour(Mark::Moved);
  if (f.step.kind == StepKind::CompareParent && f.step.second == 0)
    return markColour(Mark::Compared);
  return std::nullopt;
}

}  // namespace heapdemo
