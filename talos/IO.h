#pragma once
// Chief header of the engine namespace IO.
#include "talos/IO/FileStreamIO.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/MemoryStreamReader.h"
#include "talos/IO/Path.h"
#include "talos/IO/StreamReader.h"
#include "talos/IO/StreamWriter.h"
