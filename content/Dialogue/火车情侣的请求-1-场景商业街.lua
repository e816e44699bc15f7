-- 在商业街又碰到火车上那对情侣。
DialogMgr.Say("火车上的女生", "是你！火车上帮我们出头的那个！")
DialogMgr.Say("火车上的男生", "你来得正好……那伙混混的头目，就是商业街那个流氓，最近天天堵我们。")
DialogMgr.Say("player", "别急，慢慢说。这事我管了。")
DialogMgr.AcceptMission("火车情侣的请求")
