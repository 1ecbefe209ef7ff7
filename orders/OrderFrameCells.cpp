/*
 * Adapts the shared sale frame by grid position and runs the dialogue around invoicing a document
 * again. The layout helpers address cells by row and column, so moving a cell in the frame's grids
 * means changing the numbers here. For a conversion, anotherInvoiceWanted comes first, and the
 * invoice it reports as agreed is then handed to convertAsking.
 */
#include "orders/OrderFrameCells.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"
#include "sales/SaleDocumentFrame.h"

#include <QGridLayout>
#include <QLabel>

namespace kevra::orders {

void hideCell(QGridLayout *grid, int row, int column)
{
    if (QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr) {
        // A cell may hold a spacer or a nested layout, for which widget() is null; such a cell is
        // left as it is.
        if (QWidget *w = item->widget())
            w->hide();
    }
}

void hideTotalsBelowGross(QGridLayout *totals)
{
    // Row 0, the gross total, stays visible.
    for (int row = 1; row <= 4; ++row) {
        hideCell(totals, row, 0);
        hideCell(totals, row, 1);
    }
}

void setD1DateCaption(QGridLayout *head, const QString &text)
{
    if (QLayoutItem *item = head ? head->itemAtPosition(1, 2) : nullptr) {
        // The cast gives null for a widget that is no label, and the caption then stays unchanged.
        if (auto *label = qobject_cast<QLabel *>(item->widget()))
            label->setText(text);
    }
}

namespace {
bool yesToAnother(qint64 made, const QString &sourceName, QWidget *parent)
{
    return ui::MsgYesNo(reconversionQuestion(sourceName, made), QStringLiteral("Convert Invoice"), parent,
                        ui::MsgResult::No) == ui::MsgResult::Yes;
}
} // namespace

InvoiceConsent anotherInvoiceWanted(const PostingContext &ctx, qint64 shownTranNo, InvoiceMark mark,
                                    const QString &sourceName, QWidget *parent)
{
    InvoiceConsent consent;
    try {
        consent.agreed = invoiceMadeFrom(ctx, shownTranNo, mark);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The invoice could not be made. ") + e.message(), sales::kSaleCannotSave, parent);
        return consent;
    }
    // With no earlier invoice the question is skipped. After a No, `agreed` is still set, so
    // callers must test `wanted` first.
    consent.wanted = !consent.agreed || yesToAnother(*consent.agreed, sourceName, parent);
    return consent;
}

ConvertedInvoice convertAsking(const std::function<ConvertedInvoice(std::optional<qint64>)> &convert,
                               std::optional<qint64> agreed, const QString &sourceName, QWidget *parent)
{
    // If invoice 41 appeared meanwhile and the user answers Yes, the next round passes 41 as
    // agreed and stops again only for a different one. After a No the result has madeMeanwhile
    // set, tranNo 0 and no refusal, so an absent refusal alone does not mean an invoice was made.
    ConvertedInvoice done = convert(agreed);
    // Each round's question names a newer invoice; one that is answered No ends it.
    while (done.madeMeanwhile && yesToAnother(*done.madeMeanwhile, sourceName, parent))
        done = convert(done.madeMeanwhile);
    return done;
}

} // namespace kevra::orders
