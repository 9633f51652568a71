// Compiles every table once, so that a table that does not compile fails this library's build
// rather than that of its first user.
#include "Arvix/Generated/ArTables.h"
