// Small widget helpers shared by the administration dialogs: boxes that select their whole
// text on focus, headings, and buttons that Enter does not press by accident.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kevra::admin {

QLabel *heading(const QString &text, QWidget *parent);
QPushButton *button(const QString &text, QWidget *parent);
// Runs a write; a database failure is reported in a "Cannot Save" box with the engine's
// message, and false tells the dialog to stay open with what was typed.
bool saveOrReport(const std::function<void()> &write, QWidget *parent);
// A row of buttons on the right of the dialog.
QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons);
// Twips to pixels at 15 twips per pixel.
constexpr int px(int twips) { return twips / 15; }

} // namespace kevra::admin
