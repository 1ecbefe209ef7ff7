/*
 * Edits the rows of a SaleLineModel and keeps a floating details panel and its button beside the
 * current row. The overrides answer EntryGrid's questions about a cell, mostly by asking the
 * model: whether it may be edited, whether typed text is acceptable and how to put its row back.
 * An amount recomputed in the model comes out as totalNeeded. setLineModel has to run before
 * PadGridRows or editing, which use the model without a check. Panel text reaches the model when
 * the panel closes, so commitOpenEditor also closes it.
 */
#include "sales/SaleLineGrid.h"

#include "common/ui/GridColumns.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevra::sales {

SaleLineGrid::SaleLineGrid(QWidget *parent) : ui::EntryGrid(parent)
{
    DetailsBttn = new QToolButton(viewport());
    DetailsBttn->setText(QStringLiteral("..."));
    // If a click took the focus, SerialBox would lose it and close the panel first, and
    // Grid_ButtonClick would then open it again instead of closing it.
    DetailsBttn->setFocusPolicy(Qt::NoFocus);
    connect(DetailsBttn, &QToolButton::clicked, this, &SaleLineGrid::Grid_ButtonClick);

    SerialTxt = new QFrame(this);
    SerialTxt->setFrameShape(QFrame::Box);
    SerialTxt->setAutoFillBackground(true);
    // Twips at 15 to the pixel: 482 x 160, as wide as the description column's starting width.
    SerialTxt->resize(7230 / 15, 2400 / 15);
    auto *panel = new QVBoxLayout(SerialTxt);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(new QLabel(QStringLiteral("Details"), SerialTxt));
    SerialBox = new QPlainTextEdit(SerialTxt);
    // Details are typed line by line; Tab moves on to the next control, closing the panel.
    SerialBox->setTabChangesFocus(true);
    panel->addWidget(SerialBox);
    SerialTxt->hide();
    // QPlainTextEdit has no signal for losing the focus, so eventFilter watches for it.
    SerialBox->installEventFilter(this);
}

void SaleLineGrid::setLineModel(SaleLineModel *model)
{
    // Without this a replaced model would go on asking for totals and moving the button.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    for (int c = 0; c < SaleLineColumnCount; ++c)
        setColumnWidth(c, model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width());
    // Done once per grid, since a second model would otherwise connect sectionResized again.
    if (!m_descriptionStretches) {
        // Descriptions run long: theirs is the column that takes the room the grid has left, and
        // the details button follows the column's edge.
        m_descriptionStretches = true;
        ui::stretchColumn(this, ColDescription);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SaleLineGrid::placeDetailsButton);
    }
    connect(model, &SaleLineModel::amountEdited, this, &SaleLineGrid::totalNeeded);
    connect(model, &QAbstractItemModel::modelReset, this, &SaleLineGrid::placeDetailsButton);
}

void SaleLineGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    selectFirstCell();
    placeDetailsButton();
}

bool SaleLineGrid::commitOpenEditor()
{
    // Read before commitOpenCell, which may close the editor and leave no trace that one was open.
    const bool open = indexWidget(currentIndex()) != nullptr;
    const bool taken = commitOpenCell();
    if (open)
        emit totalNeeded();
    // The panel is closed even when the cell was refused, so its text is in the model either way.
    if (SerialTxt->isVisible())
        SerialBox_LostFocus();
    return taken;
}

ui::EntryGrid::CellRefusal SaleLineGrid::cellEditRefusal(const QModelIndex &index) const
{
    const SaleLineModel::EditRefusal refusal = m_model->editRefusal(index);
    return {refusal.refused, refusal.message, kGiveDescription};
}

ui::EntryGrid::CellRefusal SaleLineGrid::cellValueRefusal(const QModelIndex &index, const QString &typed) const
{
    if (index.column() != ColQuantity && index.column() != ColRate)
        return {};
    // The quantity limit is passed as money too: 99999999 becomes 9999999900 cents, which needs
    // the 64-bit type.
    return amountRefusal(typed, m_model->headerData(index.column(), Qt::Horizontal).toString(),
                         index.column() == ColRate ? LargestRate : Money::fromCents(qint64(LargestLineEntry) * 100));
}

std::function<void()> SaleLineGrid::rowRestorer(int row)
{
    // The line is copied now, details included, so running the function later restores the row as
    // it stood at this call. The model has to be alive by then.
    return [model = m_model, row, line = m_model->line(row)] { model->putLine(row, line); };
}

bool SaleLineGrid::isAmountCell(const QModelIndex &index) const
{
    return index.column() == ColRate;
}

QString SaleLineGrid::editorText(const QModelIndex &index) const
{
    // Amounts are typed as plain numbers, not in their display form.
    const SaleLine &l = m_model->line(index.row());
    if (index.column() == ColQuantity)
        return l.itemName.isEmpty() && l.quantity == 0 ? QString() : plainNumber(l.quantity);
    if (index.column() == ColRate)
        return l.itemName.isEmpty() && l.rate.isZero() ? QString() : l.rate.toString();
    return ui::EntryGrid::editorText(index);
}

void SaleLineGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4) {
        Grid_ButtonClick();
        event->accept();
        return;
    }
    ui::EntryGrid::keyPressEvent(event);
}

void SaleLineGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    ui::EntryGrid::currentChanged(current, previous);
    placeDetailsButton();
}

void SaleLineGrid::scrollContentsBy(int dx, int dy)
{
    ui::EntryGrid::scrollContentsBy(dx, dy);
    placeDetailsButton();
}

void SaleLineGrid::placeDetailsButton()
{
    const QModelIndex current = currentIndex();
    if (!m_model || !current.isValid()) {
        DetailsBttn->hide();
        return;
    }
    // The button sits in the description cell whichever column is current. QRect::right() is the
    // last pixel inside, hence the + 1: a cell 482 wide and 20 high starting at 0 gets its button
    // at 462 to 481.
    const QRect cell = visualRect(m_model->index(current.row(), ColDescription));
    const int side = cell.height();
    DetailsBttn->setGeometry(cell.right() - side + 1, cell.top(), side, side);
    DetailsBttn->show();
}

void SaleLineGrid::Grid_ButtonClick()
{
    if (SerialTxt->isVisible()) {
        SerialBox_LostFocus();
        setFocus();
        return;
    }
    const int row = currentIndex().row();
    // Without a current cell the row is -1, which isBlank counts as blank.
    if (!m_model || m_model->isBlank(row))
        return;
    // Just under the current row, over the description column.
    const QRect cell = visualRect(m_model->index(row, ColDescription));
    // visualRect answers in viewport coordinates, but the panel is a child of the grid, so the
    // viewport's own offset is added.
    SerialTxt->move(viewport()->x() + cell.left(), viewport()->y() + cell.bottom() + 1);
    // Kept because the current row may have changed by the time the panel closes.
    m_detailsRow = row;
    SerialBox->setPlainText(m_model->details(row));
    SerialTxt->show();
    SerialTxt->raise();
    SerialBox->setFocus();
}

void SaleLineGrid::SerialBox_LostFocus()
{
    if (!SerialTxt->isVisible())
        return;
    m_model->setDetails(m_detailsRow, SerialBox->toPlainText());
    // Hiding can raise another focus-out that leads back here. With the row already -1, setDetails
    // would ignore it.
    m_detailsRow = -1;
    SerialTxt->hide();
}

bool SaleLineGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SerialBox && event->type() == QEvent::FocusOut)
        SerialBox_LostFocus();
    return ui::EntryGrid::eventFilter(watched, event);
}

} // namespace kevra::sales
