/*
 * Fetches bullets from the pool, or makes new ones on demand, and takes them back after the
 * flight.
 */
#include "enemies/bosses/emitter/bullet_pool.h"

#include "enemies/bosses/emitter/volx_bullet.h"
#include "engine/core.h"

namespace ember {

VolxBullet& VolxBulletPool::Get(const VolxBullet& bulletTemplate, Vec3 position, bool forceInstantiate) {
  const Placement placement{.position = position};
  VolxBullet& bullet = forceInstantiate ? Instantiate(bulletTemplate, placement) : Spawn(bulletTemplate, placement);
  // A bullet that went through Release was switched off there, so it has to be switched on again.
  bullet.SetActive(true);
  return bullet;
}

void VolxBulletPool::Release(VolxBullet& bullet) {
  bullet.SetActive(false);
  Recycle(bullet.object());
}

void VolxBulletPool::ReleaseAll() {
  for (const Ref<VolxBullet>& bullet : FindAllOfType<VolxBullet>()) Release(*bullet);
}

}  // namespace ember
