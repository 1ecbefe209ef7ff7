#include "pay/PayQuery.h"
