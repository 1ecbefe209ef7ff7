/*
 * Defines a function that returns 0 and uses neither include.
 */
#include "pay/PayStore.h"
#include <QtCore/QString>
int clean() { return 0; }
