#include "Seal.h"
