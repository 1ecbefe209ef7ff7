/*
 * Translates between the dialog's choices and the format code and margin kept in businessinfo. The
 * document kind picks one pair of columns and the matching pair of session variables, and load and
 * save both work through that choice. Saving checks the margin first, then writes the row, then
 * updates the session.
 */
#include "shell/admin/PrintSettings.h"

#include <QLocale>

#include <cmath>

namespace kevra {

// Pointers to Session members let save assign the right variables without testing the document
// kind again.
PrintSettings::Columns PrintSettings::columns() const
{
    if (m_document == PrintedDocument::Invoice)
        return {"SIF", "SITM", &Session::InvoiceType, &Session::InvoiceTM};
    return {"QF", "QTM", &Session::QuoteType, &Session::QuoteTM};
}

StoredPrintSettings PrintSettings::load()
{
    const Columns c = columns();
    const QString format = QString::fromLatin1(c.format), margin = QString::fromLatin1(c.margin);
    // The column names come from the fixed table above, never from a value.
    db::Recordset rs = m_session.Kevraconn.query(
        QStringLiteral("SELECT %1, %2 FROM businessinfo LIMIT 1").arg(format, margin));
    StoredPrintSettings s;
    s.code = int(rs.integer(format));
    s.margin = rs.text(margin);
    // Code 12, for example, gives option 2 with the letterhead ticked.
    switch (s.code) {
    case 1: s.option = 1; break;
    case 2: s.option = 2; break;
    case 11: s.option = 1; s.letterhead = true; break;
    case 12: s.option = 2; s.letterhead = true; break;
    default: break; // no option chosen, letterhead unticked
    }
    return s;
}

QString PrintSettings::checkMargin(const QString &margin)
{
    bool numeric = false;
    const double value = QLocale::c().toDouble(margin.trimmed(), &numeric);
    if (!numeric || !std::isfinite(value))
        return QStringLiteral("Please enter a numeric value between 300 and 4000");
    // The range is tested before save rounds: 299.6 is refused although it would round to 300.
    if (value < MinMargin || value > MaxMargin)
        return QStringLiteral("Please enter a value between 300 and 4000");
    return {};
}

std::optional<int> PrintSettings::codeFor(int option, bool letterhead)
{
    if (option != 1 && option != 2)
        return std::nullopt;
    return option + (letterhead ? 10 : 0);
}

QString PrintSettings::save(const PrintSettingsInput &input)
{
    const QString refusal = checkMargin(input.margin);
    if (!refusal.isEmpty())
        return refusal;
    const int margin = qRound(QLocale::c().toDouble(input.margin.trimmed()));
    const Columns c = columns();
    // With no option chosen there is no code, so only the margin column is written and the stored
    // format stays.
    const std::optional<int> code = codeFor(input.option, input.letterhead);
    QStringList cols{QString::fromLatin1(c.margin)};
    QVariantList values{margin};
    if (code) {
        cols << QString::fromLatin1(c.format);
        values << *code;
    }
    // The session variables are assigned after this write, so they keep their old values if it
    // throws.
    m_session.Kevraconn.update(QStringLiteral("businessinfo"), cols, values, QStringLiteral("1 = 1"), {});
    if (code)
        m_session.*c.typeVar = *code;
    if (input.letterhead)
        m_session.*c.marginVar = margin;
    return {};
}

} // namespace kevra
