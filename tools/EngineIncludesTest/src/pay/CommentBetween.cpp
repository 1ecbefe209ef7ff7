#include /* the widget */ <QtWidgets/QWidget>
