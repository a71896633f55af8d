#include "kx30logging.h"

// Info and above stay on; debug lines only when the rules ask for them.
Q_LOGGING_CATEGORY(kx30Telegrams, "kx30.telegrams", QtInfoMsg)
