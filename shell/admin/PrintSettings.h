// PrintSettings: the layout of the printed sale invoice or quotation, kept in the businessinfo
// row and in the session's print variables.
//
// A format code is the quantity choice (1 printed, 2 not printed) plus 10 on the company's own
// letterhead, where the top margin (300 to 4000 twips) leaves room for the printed heading.
// The stored margin is checked and written on every save, but reaches the session's margin
// variable only when the letterhead option is ticked (otherwise at the next login).
#pragma once

#include "common/session/Session.h"

#include <QString>
#include <optional>

namespace kevra {

enum class PrintedDocument { Invoice, Quote };

// What the dialog's controls hold.
struct PrintSettingsInput {
    int option = 0; // 1 print the quantity column, 2 do not, 0 none chosen
    bool letterhead = false;
    QString margin; // the margin box's text
};

// The stored code and margin as the dialog shows them.
struct StoredPrintSettings {
    int code = 0;
    QString margin;
    int option = 0;
    bool letterhead = false;
};

class PrintSettings {
public:
    static constexpr int MinMargin = 300;
    static constexpr int MaxMargin = 4000;

    PrintSettings(Session &session, PrintedDocument document) : m_session(session), m_document(document) {}

    StoredPrintSettings load();
    // The first failing margin check's text, or an empty text.
    static QString checkMargin(const QString &margin);
    // The code for a choice, or nothing when no option is chosen.
    static std::optional<int> codeFor(int option, bool letterhead);
    // Checks, then writes the row and the session variables. Returns the refusal text, or an
    // empty text when saved. Throws DbError when the write fails.
    QString save(const PrintSettingsInput &input);

private:
    struct Columns {
        const char *format;
        const char *margin;
        int Session::*typeVar;
        int Session::*marginVar;
    };
    Columns columns() const;

    Session &m_session;
    PrintedDocument m_document;
};

} // namespace kevra
