#include "app/GameManager.h"

#include "talos/FileArchiver/ResourceArchives.h"

bool CGameManager::Init() {
    if (!Talos::FileArchiver::OpenResourceArchives()) {
        return false;
    }
    started_ = true;
    return true;
}

void CGameManager::Cleanup() {
    Talos::FileArchiver::CloseResourceArchives();
    started_ = false;
}

void CGameManager::ReleaseDeviceResources() {}

void CGameManager::ReloadFonts() {}
