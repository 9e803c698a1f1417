/*
 * Turns a note into a sentence in the language Translations reports at each call, and passes on a
 * frame's optional colour.
 */
#include "render/word_zero_text.h"

#include "stage/frame_strip.h"
#include "texts/step_sentences.h"
#include "texts/translations.h"

namespace heapdemo {

QString wordZeroText(const WordZeroNote& note) {
  return QString::fromStdString(
      texts::StepSentences(Translations::textLanguage()).wordZeroSentence(note));
}

std::optional<Colour> wordZeroColour(const TraceFrame& f) {
  return wordZeroFill(f);
}

}  // namespace heapdemo
