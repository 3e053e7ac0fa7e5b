#pragma once

#include "Sound.h"

namespace sfxgen {

// The hero and the score.
Sound Flap();
Sound Scored();
Sound Die();
Sound OrvaneHit();

// Menus, speech bubbles and rewards.
Sound ButtonPress();
Sound ThoughtBubble();
Sound SpeakLetterBlip();
Sound PetUnlock();

// The gods' weather.
Sound Lightning();
Sound ThunderHarpyStage();
Sound ThunderGodStage();

// The bosses.
Sound HarpyAttack();
Sound MedusaAttack();
Sound MedusaFinalSpin();
Sound MedusaFinalSpinAttack();
Sound ChimeraSwipe();
Sound ChimeraFadeOutSlow();
Sound ChimeraFadeOutFast();
Sound PhoenixFlap();
Sound PhoenixSpecialBirdSound();
Sound ArgusLaserLoop();
Sound ArgusEnterScene();

// Short pieces that play once.
Sound MusicGameOver();
Sound MusicGameOverNewHighScore();
Sound ArcadeStageComplete();

// Music loops.
Sound MusicGame();
Sound MusicBossLoop();
Sound MusicOrvaneEscapesTower();
Sound MusicPetUnlock();

}  // namespace sfxgen
