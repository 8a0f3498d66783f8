// The box of a file import that failed: File > Import shows it, and so does
// every window that reads a kind of file as File > Import reads it (the
// reference ship), so that a file is refused in the same words wherever it
// is read.
#pragma once

#include "files/modFileImport.h"

namespace varnel {

// "File Import Error": why the file was not imported (an error stopped its
// reading; it was refused unread, and why; or it is not a readable file of
// the chosen type), and that the open project was not changed.
void ShowFailedImport(const ImportReport& report);

}  // namespace varnel
