#pragma once

// Marks a text for the translation tool (lupdate), which reads the marker in the sources and
// writes the text into the translation files; the marker itself is the text. Qt defines the
// same marker; this one serves where Qt is absent, and the two definitions agree.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
