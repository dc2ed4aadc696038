#pragma once

// Prints this image's TLS index and the state of tlsVar on the calling thread, against the
// build's expected value. Changes nothing; never fails.
void printTlsInfo();
