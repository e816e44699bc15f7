-- 打退了寒山门人。
DialogMgr.Narrate("蒙面人退进了湖边的夜色里。最后一个人走之前，把一样东西放在石头上：一支旧箭，箭羽已经褪了色。")
DialogMgr.Say("岳梦希", "这是我七岁时射出去的第一支箭。他一直留着。")
DialogMgr.Narrate("她把箭握在手里，握了很久，然后轻轻放进了湖里。")
DialogMgr.Say("岳梦希", "回樱园吧。我有点累了。")
DialogMgr.UpdateMiss("寒山来信")
