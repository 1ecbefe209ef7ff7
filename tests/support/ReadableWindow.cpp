#include "support/ReadableWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolButton>

namespace kevra::test {
namespace {

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    for (const QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = QStringLiteral("(in %1)").arg(p->objectName());
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(w->metaObject()->className()), name);
}

// The widest line of a text as drawn in a font.
int textWidth(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void checkGrid(QTableView *grid, QStringList &faults)
{
    QAbstractItemModel *model = grid->model();
    if (!model || model->rowCount() == 0)
        return;
    QStyle *style = grid->style();
    QHeaderView *header = grid->horizontalHeader();
    if (!header->isHidden()) {
        // The caption of the current cell's column is drawn bold.
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        if (header->height() < fm.height())
            faults << QStringLiteral("%1: the column captions have no room (header %2 px high)")
                          .arg(nameOf(grid))
                          .arg(header->height());
        const int margins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
                continue;
            const QString caption = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int needed = textWidth(fm, caption) + margins;
            if (needed > grid->columnWidth(c))
                faults << QStringLiteral("%1: caption \"%2\" needs %3 px, column has %4")
                              .arg(nameOf(grid), caption)
                              .arg(needed)
                              .arg(grid->columnWidth(c));
        }
    }
    // The rows in view, as the user first sees them.
    const int first = std::max(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int r = first; r <= last; ++r) {
        if (grid->isRowHidden(r))
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0 || grid->columnSpan(r, c) > 1)
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : grid->font());
            const int needed = textWidth(fm, text) + margins;
            if (needed > grid->columnWidth(c))
                faults << QStringLiteral("%1: row %2 \"%3\" (under \"%4\") needs %5 px, column has %6")
                              .arg(nameOf(grid))
                              .arg(r)
                              .arg(text, model->headerData(c, Qt::Horizontal).toString())
                              .arg(needed)
                              .arg(grid->columnWidth(c));
        }
    }
}

void checkButton(QAbstractButton *button, QStringList &faults)
{
    QString caption = button->text();
    if (caption.isEmpty())
        return;
    int needed = 0;
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
        needed = button->sizeHint().width();
    } else {
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyle *style = button->style();
        needed = textWidth(button->fontMetrics(), caption) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
    }
    if (needed > button->width())
        faults << QStringLiteral("%1: caption \"%2\" needs %3 px, button has %4")
                      .arg(nameOf(button), button->text())
                      .arg(needed)
                      .arg(button->width());
}

void checkLabel(QLabel *label, QStringList &faults)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << QStringLiteral("%1: wrapped text \"%2\" needs %3 px height, has %4")
                          .arg(nameOf(label), label->text().left(40))
                          .arg(needed)
                          .arg(label->height());
    } else {
        const int needed = textWidth(label->fontMetrics(), label->text()) + 2 * label->margin() + label->indent();
        if (needed > room.width())
            faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4")
                          .arg(nameOf(label), label->text())
                          .arg(needed)
                          .arg(room.width());
    }
}

} // namespace

QStringList readabilityFaults(QWidget *window)
{
    QStringList faults;
    for (QTableView *grid : window->findChildren<QTableView *>())
        if (grid->isVisibleTo(window))
            checkGrid(grid, faults);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window) && !qobject_cast<QHeaderView *>(button->parentWidget()))
            checkButton(button, faults);
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && label->pixmap().isNull())
            checkLabel(label, faults);
    return faults;
}

int textRoomOf(const QLineEdit *box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    // QLineEdit keeps 2 pixels clear on either side of its text.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

QString boxCutsText(const QLineEdit *box, const QString &text)
{
    const int needed = box->fontMetrics().horizontalAdvance(text);
    const int room = textRoomOf(box);
    if (needed <= room)
        return QString();
    return QStringLiteral("%1: \"%2\" needs %3 px, the box has %4").arg(nameOf(box), text).arg(needed).arg(room);
}

} // namespace kevra::test
