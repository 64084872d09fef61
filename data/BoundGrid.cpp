#include "data/BoundGrid.h"
