// The tag ids of the dictionaries (tags-games.xml and, for the tournament
// games, tags-tournament.xml) that the game writes and reads. A received tag
// arrives as NET_TAG_BASE + its id.
#pragma once

#include "netrelay/NetMessages.h"
#include "platform/types.h"

inline constexpr long TAG_LGN = 0;
inline constexpr long TAG_PW = 1;
inline constexpr long TAG_GS = 2;      // attributes score, state, level
inline constexpr long TAG_ACTION = 3;  // attribute compress
inline constexpr long TAG_FR = 8;      // attribute id
inline constexpr long TAG_TO = 9;      // attributes cnt, dlm
inline constexpr long TAG_CATCH = 10;  // attributes id, state
inline constexpr long TAG_ERROR = 12;  // attribute nr
inline constexpr long TAG_T_CNT = 101;
inline constexpr long TAG_T_TITLE = 102;
inline constexpr long TAG_T_ID = 103;  // attribute t_pred_id
inline constexpr long TAG_T_BEGIN = 104;
inline constexpr long TAG_T_END = 105;     // attribute mid
inline constexpr long TAG_T_SCORES = 106;  // attribute t_level
inline constexpr long TAG_T_ENTRIES = 107;
inline constexpr long TAG_T_QUOTA = 108;
inline constexpr long TAG_T_PRIZE = 109;
inline constexpr long TAG_T_ADV = 110;
inline constexpr long TAG_T_NICK_ID = 111;
inline constexpr long TAG_T_WPLAYED = 112;
inline constexpr long TAG_P_SCORE = 113;

// The window message of a received tag.
constexpr UINT NetTagMessage(long tag) { return UINT(NET_TAG_BASE) + UINT(tag); }
