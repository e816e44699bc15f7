-- 社长教武功。
local skills = {{"扫堂腿", 300}, {"连环腿", 800}, {"推窗望月掌", 1500}, {"穿杨箭", 2000}, {"拖把横扫", 500}, {"落梅针", 3000}}
local options = {}
for i, s in ipairs(skills) do options[i] = s[1] .. "（" .. s[2] .. "元）" end
options[#options + 1] = "（算了）"
DialogMgr.Say("武术社社长", "想学哪一门？学费是社里的规矩，交了钱就教。")
local pick = DialogMgr.Menu(options)
if pick >= 1 and pick <= #skills then
  local skill = skills[pick]
  local who = DialogMgr.Menu({"教给我自己", "教给同伴"})
  if who == 1 then
    DialogMgr.AddSkill(skill[1], skill[2], "")
  elseif who == 2 then
    DialogMgr.AddSkillToNpc(skill[1], skill[2])
  end
else
  DialogMgr.Say("武术社社长", "想好了再来。")
end
