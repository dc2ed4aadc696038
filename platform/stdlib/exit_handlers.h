#pragma once

// Runs the handlers registered with atexit, last-registered first, each once.
void runExitHandlers();
