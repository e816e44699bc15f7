-- The main story from the first day to the challenge of 武痴 (levels 0 to 14).
-- 新生报到: offered on entering the boys' dormitory.
go("男生宿舍楼")
assert(stepOf("新生报到") == 0, "新生报到 accepted on entering the dormitory")
talk("舍管阿姨", "阿姨好，我是新生，来办入住。")
assert(stepOf("新生报到") == 1 and not done("新生报到"), "registered with the warden")
go("302宿舍")
assert(stepOf("新生报到") == 2, "the room seen")
go("辅导员办公室")
talk("辅导员", "老师，我的入住手续都办好了。")
assert(done("新生报到"), "新生报到 done")
interlude("新生报到")

-- 武术社招新: the president's trial, the half-day wait, the walk into the gym, the suit.
go("武术馆")
talk("武术社社长", "听说武术社在招新？")
assert(stepOf("武术社招新") == 0, "武术社招新 accepted")
talk("武术社社长", "社长，我准备好接受考核了。")
assert(stepOf("武术社招新") == 1, "the trial passed")
assert(passHours(function() return stepOf("武术社招新") >= 2 end, 30), "the result came")
if rt.SceneName == "武术馆" then walkClick("返回") end
go("武术馆")
assert(stepOf("武术社招新") == 3, "reported at the gym")
talk("武术社社长", "社长，我来领社服了。")
assert(done("武术社招新"), "武术社招新 done")
interlude("武术社招新")

-- 火车情侣的请求: offered in the shopping street from level 10.
GameMgr.Player.Level = 10
go("商业街")
assert(stepOf("火车情侣的请求") == 0, "火车情侣的请求 accepted in the shopping street")
talk("火车上的男生", "那伙人又来找你们麻烦了？")
assert(stepOf("火车情侣的请求") == 1, "the thugs driven off")
talk("火车上的女生", "事情解决了，以后放心逛街吧。")
assert(done("火车情侣的请求"), "火车情侣的请求 done")
interlude("火车情侣的请求")

-- 樱园的小偷: the counsellor's request, the night in the cherry garden, the cousin.
go("辅导员办公室")
talk("辅导员", "老师，听说樱园最近老丢东西？")
assert(stepOf("樱园的小偷") == 0, "樱园的小偷 accepted")
go("樱园")
assert(stepOf("樱园的小偷") == 1, "the thief seen")
talk("崔乐", "站住！樱园的东西是不是你拿的？")
assert(stepOf("樱园的小偷") == 2, "the thief caught")
talk("崔雪儿", "关于你堂弟的事……")
assert(done("樱园的小偷"), "樱园的小偷 done")
interlude("樱园的小偷")

-- 武痴的挑战: a challenge on the way anywhere from level 14, the match on the sports ground.
GameMgr.Player.Level = 14
walkClick("返回")
assert(stepOf("武痴的挑战") == 0, "武痴的挑战 accepted on the next walk")
go("操场")
assert(stepOf("武痴的挑战") == 1, "the hired thugs beaten")
talk("武痴", "你的帮手我都打发了，该你了吧？")
assert(done("武痴的挑战"), "武痴的挑战 done")
interlude("武痴的挑战")
