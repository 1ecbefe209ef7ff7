#include "sales/SaleLineGrid.h"

#include "common/ui/MsgBox.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace kevra::sales {

// Opens plain line editors, refuses the edits the model refuses before the editor exists, and
// turns Enter and Tab into the grid's moves.
class SaleCellDelegate : public QStyledItemDelegate {
public:
    explicit SaleCellDelegate(SaleLineGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const SaleLineModel::EditRefusal refusal = m_grid->m_model->editRefusal(index);
        if (refusal.refused) {
            m_grid->m_refused = true;
            m_grid->m_refusalMessage = refusal.message;
            return nullptr;
        }
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Amounts are typed as plain numbers, not in their display form.
        const SaleLine &l = m_grid->m_model->line(index.row());
        QString text = index.data(Qt::EditRole).toString();
        if (index.column() == ColQuantity)
            text = l.itemName.isEmpty() && l.quantity == 0 ? QString() : plainNumber(l.quantity);
        else if (index.column() == ColRate)
            text = l.itemName.isEmpty() && l.rate.isZero() ? QString() : l.rate.toString();
        static_cast<QLineEdit *>(editor)->setText(text);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (enter || tab) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                if (enter)
                    m_grid->moveToNextCell();
                else
                    m_grid->focusNextPrevChild(key == Qt::Key_Tab);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    SaleLineGrid *m_grid;
};

SaleLineGrid::SaleLineGrid(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new SaleCellDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    DetailsBttn = new QToolButton(viewport());
    DetailsBttn->setText(QStringLiteral("..."));
    DetailsBttn->setFocusPolicy(Qt::NoFocus);
    connect(DetailsBttn, &QToolButton::clicked, this, &SaleLineGrid::Grid_ButtonClick);

    SerialTxt = new QFrame(this);
    SerialTxt->setFrameShape(QFrame::Box);
    SerialTxt->setAutoFillBackground(true);
    SerialTxt->resize(7230 / 15, 2400 / 15);
    auto *panel = new QVBoxLayout(SerialTxt);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(new QLabel(QStringLiteral("Details"), SerialTxt));
    SerialBox = new QPlainTextEdit(SerialTxt);
    panel->addWidget(SerialBox);
    SerialTxt->hide();
    SerialBox->installEventFilter(this);
}

void SaleLineGrid::setLineModel(SaleLineModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    for (int c = 0; c < SaleLineColumnCount; ++c)
        setColumnWidth(c, model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width());
    connect(model, &SaleLineModel::amountEdited, this, &SaleLineGrid::totalNeeded);
    connect(model, &QAbstractItemModel::modelReset, this, &SaleLineGrid::placeDetailsButton);
}

void SaleLineGrid::PadGridRows(int capacity)
{
    m_model->PadGridRows(capacity);
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
    placeDetailsButton();
}

void SaleLineGrid::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QModelIndex next;
    if (current.column() + 1 < m_model->columnCount())
        next = m_model->index(current.row(), current.column() + 1);
    else if (current.row() + 1 < m_model->rowCount())
        next = m_model->index(current.row() + 1, 0);
    if (next.isValid())
        setCurrentIndex(next);
}

void SaleLineGrid::deleteSelectedRows()
{
    QList<int> rows;
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        if (selectionModel()->isRowSelected(r, {}))
            rows << r;
    }
    if (rows.isEmpty())
        return;
    for (int r : rows)
        m_model->removeRows(r, 1);
    emit totalNeeded();
}

void SaleLineGrid::commitOpenEditor()
{
    const QModelIndex current = currentIndex();
    if (QWidget *editor = current.isValid() ? indexWidget(current) : nullptr) {
        QMetaObject::invokeMethod(this, "commitData", Q_ARG(QWidget *, editor));
        emit totalNeeded();
    }
    if (SerialTxt->isVisible())
        SerialBox_LostFocus();
}

bool SaleLineGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    m_refused = false;
    const bool started = QTableView::edit(index, trigger, event);
    if (m_refused) {
        m_refused = false;
        if (state() == EditingState)
            setState(NoState);
        if (!m_refusalMessage.isEmpty())
            ui::MsgInfo(m_refusalMessage, kGiveDescription, this);
        return false;
    }
    return started;
}

void SaleLineGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache)
        emit totalNeeded();
}

void SaleLineGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != EditingState) {
            moveToNextCell();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        emit totalNeeded();
        event->accept();
        return;
    case Qt::Key_F4:
        Grid_ButtonClick();
        event->accept();
        return;
    case Qt::Key_Delete:
        if (currentIndex().isValid() && selectionModel()->isRowSelected(currentIndex().row(), {})) {
            deleteSelectedRows();
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QTableView::keyPressEvent(event);
}

void SaleLineGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    placeDetailsButton();
}

void SaleLineGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    placeDetailsButton();
}

void SaleLineGrid::placeDetailsButton()
{
    const QModelIndex current = currentIndex();
    if (!m_model || !current.isValid()) {
        DetailsBttn->hide();
        return;
    }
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
    if (!m_model || m_model->isBlank(row))
        return;
    // Just under the current row, over the description column.
    const QRect cell = visualRect(m_model->index(row, ColDescription));
    SerialTxt->move(viewport()->x() + cell.left(), viewport()->y() + cell.bottom() + 1);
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
    m_detailsRow = -1;
    SerialTxt->hide();
}

bool SaleLineGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SerialBox && event->type() == QEvent::FocusOut)
        SerialBox_LostFocus();
    return QTableView::eventFilter(watched, event);
}

} // namespace kevra::sales
