/*
 * One comparison at Start covers both cases: the object stays active when the flag and the
 * platform agree.
 */
#include "ui/ActivateByPlatform.h"

#include "core/GameCore.h"
#include "engine/core/GameObject.h"

void ActivateByPlatform::Start() { gameObject()->SetActive(android == GameCore::IsAndroid()); }
