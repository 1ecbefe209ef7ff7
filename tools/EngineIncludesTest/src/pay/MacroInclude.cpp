/*
 * Includes QWidget through a macro that the preprocessor expands first.
 */
#include "pay/PayStore.h"
#define H <QtWidgets/QWidget>
#include H
