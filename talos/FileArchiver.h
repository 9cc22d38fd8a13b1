#pragma once
// Chief header of the engine namespace FileArchiver.
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/FileStream.h"
#include "talos/FileArchiver/ResourceArchives.h"
