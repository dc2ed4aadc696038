/*
 * Prints an error and the errors chained to it on standard output, one block each: a heading, then
 * the call stack between two rules.
 */
#include "platform/runtime/top_level_report.h"

#include "platform/runtime/report_output.h"

static const char traceRule[] = "----------------\n";

// A chain is never longer than this; the bound keeps a chain that loops from printing forever.
static constexpr uint32_t maxReportedErrors = 16;

static void reportOneError(HANDLE output, const RuntimeError* error)
{
    writeString(output, error->kindName);
    if (error->file.length > 0) {
        writeString(output, "@");
        writePiece(output, error->file);
        writeString(output, "(");
        writeDecimal(output, error->line);
        writeString(output, ")");
    }
    if (error->message.length > 0) {
        writeString(output, ": ");
        writePiece(output, error->message);
    }
    writeString(output, "\n");
    writeString(output, traceRule);
    for (uint32_t i = 0; i < error->callStack.count; ++i)
        writeFrameLine(output, error->callStack.returnAddresses[i]);
    writeString(output, traceRule);
}

void reportUncaughtError(const RuntimeError* error)
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // A null error prints nothing, and what follows the sixteenth error of a chain is dropped.
    for (uint32_t count = 0; error != nullptr && count < maxReportedErrors; ++count, error = error->chained)
        reportOneError(output, error);
}
