/*
 * Hands the interface its step texts as QString: words() builds a StepSentences for the language
 * in force at the call, one of its methods composes the text as std::string, and qt() converts it.
 * No text is cached here, so one fetched after a change of language comes in the new language,
 * while strings handed out earlier stay as they were.
 */
#include "texts/step_words.h"

#include "texts/step_sentences.h"
#include "texts/translations.h"

namespace heapdemo {

namespace {

// The words come from the plain catalog, in the language Translations::text speaks.
texts::StepSentences words() {
  // English when no Translations instance exists.
  return texts::StepSentences(Translations::textLanguage());
}

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QStringList pseudocode(const Pseudocode& code) {
  QStringList out;
  for (const std::string& line : words().pseudocode(code)) out << qt(line);
  return out;
}

QString frameSentence(const OperationTrace& trace, std::size_t i) {
  return qt(words().frameSentence(trace, i));
}

QString countersText(const WorkCounts& counters) {
  return qt(words().countersText(counters));
}

QString stepOfText(std::size_t i, std::size_t last) {
  return qt(words().stepOfText(i, last));
}

QString markName(Mark mark) {
  return qt(words().markName(mark));
}

QString legendName(LegendEntry entry) {
  return qt(words().legendName(entry));
}

QString operationTitle(const OperationRecord& record) {
  return qt(words().operationTitle(record));
}

QString heapTitleName(HeapKind kind) {
  return qt(words().heapTitleName(kind));
}

QString stepsTitle(HeapKind kind, const OperationRecord& record) {
  return qt(words().stepsTitle(kind, record));
}

}  // namespace heapdemo
