#include "common/ui/VoucherLineGrid.h"

#include "common/db/AmountLimit.h"
#include "common/ui/GridColumns.h"

#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace kevra::ui {

VoucherLineGrid::VoucherLineGrid(QWidget *parent) : EntryGrid(parent) {}

void VoucherLineGrid::setLineModel(VoucherLineModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    int name = -1;
    int desc = -1;
    for (int c = 0; c < model->columns().size(); ++c) {
        const LineColumn &column = model->columns()[c];
        sizeColumn(this, c, column.widthTwips / 15, column.kind == LineColumnKind::Amount ? TypicalAmount : QString());
        if (column.field == QLatin1String("AccName"))
            name = c;
        if (column.field == QLatin1String("Desc"))
            desc = c;
    }
    // The typed description gives way first, so the amounts stay in view on a voucher screen
    // (its editor scrolls a longer text); room to spare shows a long account name whole.
    m_desc = desc;
    m_name = name;
    m_nameWidth = name >= 0 ? columnWidth(name) : 0;
    if (desc >= 0 && name >= 0)
        shareRoom(this, name, desc, 0);
    else if (desc >= 0)
        stretchColumn(this, desc, 0);
    connect(model, &VoucherLineModel::amountEdited, this, &VoucherLineGrid::totalNeeded);
}

QSize VoucherLineGrid::sizeHint() const
{
    // The screen opens with room for the columns' own widths, a long account name whole and a
    // description as long: the room the name and the description are given then, not what they
    // hold as the window is laid out (the description takes whatever is left, and a hint read
    // from that would open a journal with its description squeezed beside two amounts). Never
    // more than the desktop is wide, less a window's frame and margins: on the smallest desktop
    // the screen opens as wide as it allows, rather than cutting names beside unused room.
    QSize hint = EntryGrid::sizeHint();
    if (m_desc < 0 || isColumnHidden(m_desc))
        return hint;
    int columns = 0;
    for (int c = 0; model() && c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        if (c == m_desc)
            columns += cellTextWidth(this, TypicalLongName);
        else if (c == m_name)
            columns += std::max(m_nameWidth, cellTextWidth(this, TypicalLongName));
        else
            columns += columnWidth(c);
    }
    int width = widthToShowColumns(this, columns);
    if (const QScreen *desktop = screen())
        width = std::min(width, desktop->availableGeometry().width() - 48);
    hint.setWidth(width);
    return hint;
}

void VoucherLineGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    selectFirstCell();
}

EntryGrid::CellRefusal VoucherLineGrid::cellEditRefusal(const QModelIndex &index) const
{
    const EditRefusal refusal = m_model->editRefusal(index);
    return {refusal.refused, refusal.message, QString::fromLatin1(SelectAccountTitle)};
}

EntryGrid::CellRefusal VoucherLineGrid::cellValueRefusal(const QModelIndex &index, const QString &typed) const
{
    const LineColumn &column = m_model->columns()[index.column()];
    if (column.kind != LineColumnKind::Amount)
        return {};
    // Any number within the books' ceiling is taken here (the save judges its sign), unless it is
    // longer than the largest amount written with separators and a sign.
    if (typed.size() > column.maxLength)
        return refusedAmount(typed, column.caption, kLargestAmount);
    return amountRefusal(typed, column.caption, kLargestAmount);
}

EntryGrid::CellRefusal VoucherLineGrid::pasteRefusal(const QModelIndex &cell, const QString &value) const
{
    const LineColumn &column = m_model->columns()[cell.column()];
    const QString refused = QLatin1Char('"') + value + QLatin1Char('"');
    if (column.kind == LineColumnKind::AccountCode && !m_model->isAccount(value)) {
        return {true, refused + QStringLiteral(" cannot be taken as ") + columnCaption(cell.column()) +
                          QStringLiteral(": no such account exists."),
                QString::fromLatin1(SelectAccountTitle)};
    }
    if (column.kind == LineColumnKind::Amount && !m_model->isBlank(cell.row()) && column.otherSide >= 0 &&
        m_model->amount(cell.row(), column.otherSide)) {
        const QString other = columnCaption(column.otherSide).toLower();
        return {true, refused + QStringLiteral(" cannot be pasted into ") + columnCaption(cell.column()) +
                          QStringLiteral(": a line takes a debit or a credit, and this one has a ") + other +
                          QLatin1Char('.'),
                QStringLiteral("Paste")};
    }
    return EntryGrid::pasteRefusal(cell, value);
}

std::function<void()> VoucherLineGrid::rowRestorer(int row)
{
    return [model = m_model, row, cells = m_model->rowCells(row)] { model->putRowCells(row, cells); };
}

bool VoucherLineGrid::isAmountCell(const QModelIndex &index) const
{
    return m_model->columns()[index.column()].kind == LineColumnKind::Amount;
}

void VoucherLineGrid::prepareEditor(QLineEdit *editor, const QModelIndex &index) const
{
    editor->setAlignment(m_model->columns()[index.column()].alignment);
}

bool VoucherLineGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool started = EntryGrid::edit(index, trigger, event);
    if (started && index.column() == m_model->codeColumn()) {
        if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(index)))
            emit accountCodeEditStarted(editor, index);
    }
    return started;
}

void VoucherLineGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    EntryGrid::currentChanged(current, previous);
    emit currentCellChanged(current, previous);
}

} // namespace kevra::ui
