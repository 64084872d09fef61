#include "data/Adodc.h"
