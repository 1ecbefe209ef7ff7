/*
 * Puts the opening-invoice model's rules in front of a general entry grid. Before an editor opens,
 * and again when a typed value is offered, the overrides ask the model or the shared date and
 * amount checks and turn the answer into a message. Columns are addressed by fixed numbers, 1 for
 * the date and 2 for the amount. Until setInvoiceModel has run, m_model is null and the edit and
 * value checks refuse nothing.
 */
#include "years/InvoiceEntryGrid.h"

#include "common/db/AmountLimit.h"
#include "common/ui/DateBox.h"
#include "common/ui/GridColumns.h"
#include "common/ui/MsgBox.h"
#include "years/OpeningInvoiceModel.h"

namespace kevra::years {

InvoiceEntryGrid::InvoiceEntryGrid(QWidget *parent) : ui::EntryGrid(parent) {}

void InvoiceEntryGrid::setInvoiceModel(OpeningInvoiceModel *model)
{
    m_model = model;
    setModel(model);
    // Indexed by column in the loop below, so it needs an entry for each column the model reports.
    const QString typical[] = {QString(), ui::TypicalDate, ui::TypicalAmount};
    for (int c = 0; c < model->columnCount(); ++c)
        ui::sizeColumn(this, c, OpeningInvoiceModel::widthPixels(c), typical[c]);
}

void InvoiceEntryGrid::leaveGrid(bool)
{
    nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

bool InvoiceEntryGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Qt also calls edit() for a plain mouse press (NoEditTriggers) and when the current cell
    // moves (CurrentChanged); asking then would bring up messages while the user only moves about.
    if (m_model && trigger != NoEditTriggers && trigger != CurrentChanged && index.isValid()) {
        const QStringList refusals = m_model->editRefusals(index);
        if (!refusals.isEmpty()) {
            for (const QString &text : refusals)
                ui::MsgInfo(text, QString::fromLatin1(SelectInvoiceTitle), this);
            return false;
        }
    }
    return ui::EntryGrid::edit(index, trigger, event);
}

ui::EntryGrid::CellRefusal InvoiceEntryGrid::cellEditRefusal(const QModelIndex &index) const
{
    // What edit() shows in turn; a paste stops at the first.
    const QStringList refusals = m_model ? m_model->editRefusals(index) : QStringList();
    if (refusals.isEmpty())
        return {};
    return {true, refusals.first(), QString::fromLatin1(SelectInvoiceTitle)};
}

ui::EntryGrid::CellRefusal InvoiceEntryGrid::cellValueRefusal(const QModelIndex &index, const QString &typed) const
{
    if (!m_model)
        return {};
    if (index.column() == 1) {
        // An impossible or unreadable date is named, as the date boxes name it; the cell keeps
        // the date it had.
        if (typed.trimmed().isEmpty() || OpeningInvoiceModel::parseDate(typed))
            return {};
        return {true, ui::readDate(typed).refusal, QStringLiteral("Invalid Date")};
    }
    if (index.column() != 2)
        return {};
    return amountRefusal(typed, m_model->headerData(2, Qt::Horizontal).toString(), kLargestAmount);
}

std::function<void()> InvoiceEntryGrid::rowRestorer(int row)
{
    // The row's values are copied now, so the returned function can put them back after the row
    // has changed. A model must be set, and it must outlive the function.
    return [model = m_model, row, values = m_model->rows().at(size_t(row))] { model->putRow(row, values); };
}

bool InvoiceEntryGrid::isAmountCell(const QModelIndex &index) const
{
    return index.column() == 2;
}

} // namespace kevra::years
