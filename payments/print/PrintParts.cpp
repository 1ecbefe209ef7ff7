/*
 * Lays out and fills the parts that the voucher notes have in common. Builders such as
 * AddNoteHeading and AddChequeRows put named controls into a section while a print-out is
 * constructed; FillCompanyLines and SetNoteCaptions later find those names in the report and set
 * their text, so a renamed control has to change in both places. Caption and Value carry the
 * shared style and return the item, which lets a caller override size, weight or height.
 */
#include "payments/print/PrintParts.h"

#include "common/session/Codes.h"
#include "common/session/Session.h"

namespace kevra::payments::print {

void AddCompanyLines(report::Section &section)
{
    // Each piece starts just below the one before: the name ends at 420, the address runs from 432
    // to 717, the telephone from 720 to 1005, then comes the rule.
    section.companyName(0, 0, kContentWidth, 420).size(15.75).bold();
    section.companyLine("CoAdd", 0, 432, kContentWidth, 285);
    section.companyLine("CoTel", 0, 720, kContentWidth, 285);
    section.line("HeadRule", 0, 1008, kContentWidth);
}

void FillCompanyLines(report::Report &report, const Session &session)
{
    report.control("CoName").text = session.BizName;
    report.control("CoAdd").text = session.BizAdd;
    report.control("CoTel").text = session.BizTel;
}

void AddNoteHeading(report::Section &section)
{
    AddCompanyLines(section);
    section.label("VLabel", 4896, 1224, kContentWidth - 4896, 420).size(15.75).bold();
    Caption(section, "DateLbl", 0, 1296, 570, "Date");
    Value(section, "TranDate", "TranDate", 576, 1296, 1800).format("d-M-yyyy").size(9.75);
    Caption(section, "SerialLbl", 2448, 1296, 1000, "Serial No");
    Value(section, "DocNo", "DocNo", 3456, 1296, 1400).format("0").size(9.75);
}

// The widths follow from valueLeft: with 1584 the type value is 3744 - 1584 - 40 = 2120 wide and
// ends at 3704, 40 short of the cheque caption. valueLeft has to stay below 3704.
void AddChequeRows(report::Section &section, int typeTop, int drawnTop, int valueLeft)
{
    // The values are typed on the voucher at any length: each takes the lines it needs.
    Caption(section, "NatureLbl", 0, typeTop, valueLeft - 10, "Payment Type");
    Value(section, "Text3", "Text3", valueLeft, typeTop, 3744 - valueLeft - 40).grows();
    Caption(section, "ChqNoLbl", 3744, typeTop, 1140, "Cheque No.");
    Value(section, "ChqNo", "ChqNo", 4896, typeTop, 2700).grows();
    Caption(section, "ChqDtLbl", 7632, typeTop, 710, "Dated");
    Value(section, "ChqDt", "ChqDt", 8352, typeTop, kContentWidth - 8352).grows();
    Caption(section, "DrawnLbl", 0, drawnTop, valueLeft - 10, "Drawn On");
    Value(section, "ChqBank", "ChqBank", valueLeft, drawnTop, kContentWidth - valueLeft).grows();
}

NoteKind SetNoteCaptions(report::Report &report, int docType)
{
    NoteKind kind = NoteKind::Other;
    QString title, party, type;
    if (docType == TranTypeBankReceipt || docType == TranTypeCashReceipt) {
        kind = NoteKind::Receipt;
        title = QStringLiteral("RECEIPT NOTE");
        party = QStringLiteral("Received From:");
        type = QStringLiteral("Receipt Type:");
    } else if (docType == TranTypeBankPayment || docType == TranTypeCashPayment) {
        kind = NoteKind::Payment;
        title = QStringLiteral("PAYMENT NOTE");
        party = QStringLiteral("Payment To:");
        type = QStringLiteral("Payment Type:");
    } else {
        // Leaves before any control is touched, so the captions given at layout remain.
        return kind;
    }
    report.caption = title;
    report.control("VLabel").text = title;
    report.control("PartyName").text = party;
    report.control("NatureLbl").text = type;
    return kind;
}

report::Item &Caption(report::Section &section, const QString &name, int left, int top,
                      int width, const QString &text)
{
    return section.label(name, left, top, width, 285, text).italic();
}

report::Item &Value(report::Section &section, const QString &name, const QString &column,
                    int left, int top, int width)
{
    return section.field(name, column, left, top, width, 285).bold();
}

report::Item &Amount(report::Section &section, const QString &name, const QString &column,
                     int left, int top, int width)
{
    return Value(section, name, column, left, top, width).money().format(kAmountFormat).right();
}

report::Item &AddStatusBand(report::Section &section, int top)
{
    // The designed height is 0 and only text makes it grow, so callers need not reserve a gap:
    // RecPay gives it the same top as the invoices row.
    return section.field("CStatus", "CStatus", 0, top, kContentWidth, 0).size(27.75).bold().center().grows();
}

void AddSignatures(report::Section &section, int top, std::initializer_list<Signature> places)
{
    constexpr int kLineLength = 1725;
    int i = 0;
    for (const Signature &place : places) {
        ++i;
        section.line(QStringLiteral("SignLine%1").arg(i), place.left, top, kLineLength);
        section.label(QStringLiteral("SignLbl%1").arg(i), place.left, top + 20, kLineLength, 285,
                      place.caption)
            .bold()
            .italic();
    }
    // An empty list has no first element to read, so the name then goes to the left edge.
    // PrintByLbl is added even so, because the notes' initialise looks it up.
    const int firstLeft = places.size() ? places.begin()->left : 0;
    section.label("PrintByLbl", firstLeft, top + 288, 3600, 285);
}

void AddPageNumbers(report::Report &report)
{
    report.pageFooter.height = 300;
    report.pageFooter.label("PageLbl", 0, 0, kContentWidth, 285, QStringLiteral("Page %p of %P")).size(8).italic().right();
}

// Rewrites the column in place, so a second call on the same rows would put the name in front
// twice. "Ten" with the name "Dinars" becomes "Dinars Ten".
void PrefixCurrencyName(db::Recordset &rows, const QString &column, const QString &currencyName)
{
    for (int row = 0; row < rows.recordCount(); ++row) {
        rows.setPosition(row);
        rows.setValue(column, currencyName + QLatin1Char(' ') + rows.text(column));
    }
    // The loop leaves the recordset on its last row, so it is put back for whoever reads it next.
    rows.moveFirst();
}

} // namespace kevra::payments::print
