#include "pay/PayStore.h"
#include "common/ui/Grid.h"
