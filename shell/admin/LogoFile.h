// LogoFile: the company logo, the picture mylogo.jpg in the program folder. Its presence alone
// switches the logo on for the printed documents.
//
// A new logo must decode as a picture; it is written to a temporary file beside mylogo.jpg and
// renamed over it, so a failed copy never leaves the company without its logo. Pictures are
// recognised by their content, so a GIF stored as mylogo.jpg still loads.
#pragma once

#include <QImage>
#include <QString>

namespace kevra {

class LogoFile {
public:
    static QString fileName() { return QStringLiteral("mylogo.jpg"); }
    // The program folder (the executable's); tests point it at a temporary folder. An empty
    // folder restores the executable's.
    static QString programFolder();
    static void setProgramFolder(const QString &folder);
    static QString path();
    static bool exists();
    // The logo's picture, or a null image when there is none or it cannot be read.
    static QImage load();

    // Replaces the logo by a copy of the chosen picture. Choosing the logo file itself keeps
    // it. Returns the refusal or failure text, or an empty text on success.
    static QString replaceWith(const QString &chosenPath);
    // Deletes the logo when there is one. Returns the failure text, or an empty text.
    static QString remove();
};

} // namespace kevra
