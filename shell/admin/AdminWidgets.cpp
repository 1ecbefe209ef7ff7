/*
 * Builds the headings, buttons and button rows of the administration dialogs, and turns a database
 * error during a save into a message box.
 */
#include "shell/admin/AdminWidgets.h"

#include "common/db/DbError.h"
#include "common/ui/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra::admin {

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    label->setFont(f);
    return label;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise.
    b->setAutoDefault(false);
    return b;
}

// Only DbError is caught; another exception passes through to the caller.
bool saveOrReport(const std::function<void()> &write, QWidget *parent)
{
    try {
        write();
        return true;
    } catch (const db::DbError &e) {
        ui::MsgInfo(e.message(), QStringLiteral("Cannot Save"), parent);
        return false;
    }
}

QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    // Made without a parent: the layout it is added to takes it over.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace kevra::admin
