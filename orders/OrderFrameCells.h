// OrderFrameCells: the changes the quotation and sale order screens make to the shared sale
// document frame's layout: hiding the unnamed cells of its grids (the income account, the totals
// below the gross total) and renaming the caption beside D1Dt; and the question both ask before
// a document that was already invoiced is invoiced again.
#pragma once

#include "orders/InvoiceConversion.h"

#include <functional>

class QGridLayout;
class QString;
class QWidget;

namespace kevra {
struct PostingContext;
}

namespace kevra::orders {

// Hides whatever widget a grid layout holds at a place (the frame's labels have no names); no
// grid or an empty place, nothing.
void hideCell(QGridLayout *grid, int row, int column);
// Hides the totals rows under the gross total: discount, net total, received and balance.
void hideTotalsBelowGross(QGridLayout *totals);
// The caption beside D1Dt in the frame's head grid.
void setD1DateCaption(QGridLayout *head, const QString &text);

// Convert Invoice's answer: whether to go on, and the invoice the user agreed to invoice the
// work again after (none when the work had none).
struct InvoiceConsent {
    bool wanted = false;
    std::optional<qint64> agreed;
};

// Wanted when the shown document's work (its stored key, 0 for a new one) has no invoice
// (invoiceMadeFrom), or when the user answers Yes to making another invoice of it (No is
// Enter's answer). A mark that cannot be read is reported and counts as No.
InvoiceConsent anotherInvoiceWanted(const PostingContext &ctx, qint64 shownTranNo, InvoiceMark mark,
                                    const QString &sourceName, QWidget *parent);

// Runs `convert` with the invoice the user agreed to; when another workstation invoiced the
// work meanwhile, asks the question about that invoice and converts again on Yes, or gives the
// result without an invoice on No.
ConvertedInvoice convertAsking(const std::function<ConvertedInvoice(std::optional<qint64>)> &convert,
                               std::optional<qint64> agreed, const QString &sourceName, QWidget *parent);

} // namespace kevra::orders
