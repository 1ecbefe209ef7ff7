// ScriptFonts: the fonts that stand in for letters the text fonts lack. Names and narrations are
// typed in Urdu as well as in English; Liberation Sans (the print-outs' font) has no Arabic
// letters at all and the usual screen fonts lack the Urdu ones ("ے", "ٹ", "ڑ"), so without a
// font named here they would show and print as boxes, or a word would mix two designs letter by
// letter. tools/setup.sh installs these with the build's packages (fonts-noto-ui-core).
#pragma once

#include <QStringList>

namespace kevra::text {

// Sans designs, as the text fonts are, with the tight line height of a font made for screens:
// an Urdu name in a grid row or a box is no taller than a Latin one.
inline const QStringList ScriptFallbackFamilies{QStringLiteral("Noto Sans Arabic UI"),
                                                QStringLiteral("Noto Naskh Arabic UI")};

} // namespace kevra::text
